#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace app {

// The search over every topic of the guide, for a panel in one language (`language`:
// "EN", "My" or "Th", as the pages' scenes end). Each change of `query` lists the
// topics found, best first:
//   { caption, area: "ai"|"phu", category: 1…6, scene, className, operation,
//     before, match, after (the piece of text around the match, on one line),
//     marked (the same as styled text, the match in bold) }
// The index is built from the page classes' tables once: by prepareSearch, or else as
// the first Search is given its language.
class Search : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
    Q_PROPERTY(int count READ count NOTIFY resultsChanged)

  public:
    using QObject::QObject;

    QString language() const { return language_; }
    void setLanguage(const QString& language);
    QString query() const { return query_; }
    void setQuery(const QString& query);
    QVariantList results() const { return results_; }
    int count() const { return static_cast<int>(results_.size()); }

  signals:
    void languageChanged();
    void queryChanged();
    void resultsChanged();

  private:
    void update();
    QString language_;
    QString query_;
    QVariantList results_;
};

// Builds the search's index, if it is not yet built.
void prepareSearch();

// The numbers a visitor in trouble calls: Thailand's national ones and the two
// subdistrict offices' as the guide's texts give them.
//   national  [{ kind: "touristPolice"|"medical"|"police"|"fire", shown, url }, …]
//   offices   [{ area: "ai"|"phu", shown, url }, …]
class EmergencyNumbers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList national READ national CONSTANT)
    Q_PROPERTY(QVariantList offices READ offices CONSTANT)

  public:
    using QObject::QObject;
    QVariantList national() const;
    QVariantList offices() const;
};

}  // namespace app
