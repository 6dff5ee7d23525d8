#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

/**
 * A session bus and a Secret Service (gnome-keyring) of the test's own, so that a test can take the keyring away
 * and bring it back without disturbing the other tests. The bus activates nothing: while the keyring is stopped,
 * nothing answers for the Secret Service. Start it before anything in the process talks to D-Bus, as the process's
 * session bus is chosen once.
 */
class PrivateSecretService {
public:
    PrivateSecretService() = default;
    ~PrivateSecretService();
    PrivateSecretService(const PrivateSecretService &) = delete;
    PrivateSecretService &operator=(const PrivateSecretService &) = delete;

    /** Starts the bus, makes it this process's session bus and starts the keyring on it. */
    [[nodiscard]] bool start();
    /** Starts the keyring daemon (again), unlocking the same login keyring as before. */
    [[nodiscard]] bool startKeyring();
    /** Stops the keyring daemon and waits until it has left the bus. */
    [[nodiscard]] bool stopKeyring();
    /** Locks the login keyring; nothing on this bus can show the prompt that would unlock it. */
    [[nodiscard]] bool lockKeyring();

private:
    [[nodiscard]] bool secretServiceOnBus() const;
    [[nodiscard]] bool waitForSecretService(bool present) const;

    QTemporaryDir m_root;
    QByteArray m_address;
    QProcess m_bus;
    QProcess m_keyring;
};
