#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

class QQuickWindow;

#include "app/emergency_result_list.h"
#include "app/search_result_list.h"

namespace app {

// The search over every topic of the guide, for a panel in one language (`language`:
// "EN", "My" or "Th", as the pages' scenes end) and, from an area menu, one area
// (`area`: "ai" or "phu", whose topics come first). Each change of `query` lists what
// it finds: the emergency numbers (`emergencies`), then the topics, best first
// (`results`; those of the other languages where the panel's finds none), and
// `correction`: the query as searched where a word of it was taken for a typo, empty
// otherwise. The index is built from the page classes' tables once: by prepareSearch,
// or else as the first Search is given its language.
class Search : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(app::SearchResultList* results READ results CONSTANT)
    Q_PROPERTY(app::EmergencyResultList* emergencies READ emergencies CONSTANT)
    // What was found: topics and emergency numbers; and the topics alone.
    Q_PROPERTY(int count READ count NOTIFY resultsChanged)
    Q_PROPERTY(int topicCount READ topicCount NOTIFY resultsChanged)
    Q_PROPERTY(QString correction READ correction NOTIFY resultsChanged)
    // The longest query searched, in characters; a field takes no more.
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

  public:
    using QObject::QObject;

    QString language() const { return language_; }
    void setLanguage(const QString& language);
    QString area() const { return area_; }
    void setArea(const QString& area);
    QString query() const { return query_; }
    void setQuery(const QString& query);
    SearchResultList* results() { return &results_; }
    EmergencyResultList* emergencies() { return &emergencies_; }
    int count() const {
        return static_cast<int>(results_.rows().size() + emergencies_.rows().size());
    }
    int topicCount() const { return static_cast<int>(results_.rows().size()); }
    QString correction() const { return correction_; }
    static int maxLength();

  signals:
    void languageChanged();
    void areaChanged();
    void queryChanged();
    void resultsChanged();

  private:
    void update();
    QString language_;
    QString area_;
    QString query_;
    QString correction_;
    SearchResultList results_;
    EmergencyResultList emergencies_;
};

// Builds the search's index, if it is not yet built.
void prepareSearch();
// Builds it once `window`'s first frame is on the screen, while that scene shows: the
// index takes longer to build than the first scene to draw.
void prepareSearchSoon(QQuickWindow& window);

}  // namespace app
