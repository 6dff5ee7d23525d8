#pragma once

#include "ProviderKeyRowModel.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

/**
 * The AI settings page: one key row per provider, which providers have a key and which of them is primary. The
 * primary choice is offered only once two providers have keys; with fewer there is nothing to choose.
 */
class AISettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<ProviderKeyRowModel *> rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList primaryOptions READ primaryOptions NOTIFY configuredChanged)
    Q_PROPERTY(bool showsPrimaryPicker READ showsPrimaryPicker NOTIFY configuredChanged)
    Q_PROPERTY(QString activeId READ activeId NOTIFY configuredChanged)
    Q_PROPERTY(QString storeFailure READ storeFailure NOTIFY configuredChanged)
public:
    explicit AISettingsModel(QObject *parent = nullptr);

    [[nodiscard]] QList<ProviderKeyRowModel *> rows() const { return m_rows; }
    [[nodiscard]] ProviderKeyRowModel *row(AIProvider provider) const;
    /** {value, title} of each provider with a key, in the fixed provider order. */
    [[nodiscard]] QVariantList primaryOptions() const;
    [[nodiscard]] bool showsPrimaryPicker() const { return m_configured.size() >= 2; }
    /** The provider AI operations use; empty with no key at all. */
    [[nodiscard]] QString activeId() const;
    /** Why the keys could not be read, for the page to say; empty when they could. */
    [[nodiscard]] QString storeFailure() const;

    /** Reads the keys afresh from the secret store, then every row. */
    QCoro::Task<> refresh();
    Q_INVOKABLE void reload() { refresh(); }
    /** Stores the user's primary choice; a provider without a key is not offered and not stored. */
    Q_INVOKABLE void choosePrimary(const QString &providerId);

Q_SIGNALS:
    void configuredChanged();

private:
    /** Takes what the preferences now know without asking the store again. */
    void update();

    QList<ProviderKeyRowModel *> m_rows;
    QList<AIProvider> m_configured;
};
