#pragma once

#include <QString>

struct ServerConfig;

/** Sends one plain-text mail through the configured SMTP relay (blocking; call from a worker thread). */
class SmtpMailer {
public:
    /** Returns an error text, or empty when the relay accepted the message. */
    static QString send(const ServerConfig &config, const QString &to, const QString &subject, const QString &body);
    /** The address part of a From value such as `Name <a@b>`. */
    static QString addressOf(const QString &from);
};
