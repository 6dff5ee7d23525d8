#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <functional>

#include "ModelContext.h"

/**
 * A live query: the records a fetch returns, as a list model that refreshes after every save of its
 * context. Rows expose the record object itself ("record") and its id ("recordId").
 */
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { RecordRole = Qt::UserRole + 1, RecordIdRole };

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_records.size()); }
    [[nodiscard]] Record *recordAt(int row) const;
    [[nodiscard]] int rowOf(const Record *record) const { return int(m_records.indexOf(record)); }
    [[nodiscard]] ModelContext *context() const { return m_context; }

    /** Runs the query again now (it also runs after every save). */
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void countChanged();

protected:
    RecordListModel(ModelContext *context, QObject *parent);
    void setQuery(std::function<QList<Record *>()> query);

private:
    void apply(const QList<Record *> &records, const SaveChanges *changes);

    QPointer<ModelContext> m_context;
    std::function<QList<Record *>()> m_query;
    QList<Record *> m_records;
};

/** A live query over records of one type. */
template <typename T> class TypedRecordListModel : public RecordListModel {
public:
    TypedRecordListModel(ModelContext *context, FetchDescriptor<T> descriptor = {}, QObject *parent = nullptr)
        : RecordListModel(context, parent)
    {
        setDescriptor(std::move(descriptor));
    }
    void setDescriptor(FetchDescriptor<T> descriptor)
    {
        setQuery([this, descriptor = std::move(descriptor)]() -> QList<Record *> {
            QList<Record *> records;
            if (auto *ctx = context())
                for (auto *record : ctx->template fetch<T>(descriptor))
                    records.append(record);
            return records;
        });
    }
    [[nodiscard]] T *at(int row) const { return static_cast<T *>(recordAt(row)); }
};
