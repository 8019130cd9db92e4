/*
 * Runs the guide's search for a panel and hands the outcome to two list models and a correction
 * string. Each setter that changes a value sends its own signal and then calls update, which
 * searches afresh with language, area and query together. All Search objects share one index.
 */
#include "app/search_qml.h"

#include <QQuickWindow>
#include <QVariantMap>

#include "app/after_first_frame.h"
#include "app/qstring_of.h"
#include "pages/emergency_numbers.h"
#include "pages/search_index.h"
#include "platform/qt/qt_word_breaker.h"

namespace app {

namespace {

const pages::SearchIndex& guideIndex() {
    // Both statics are built on the first call and kept. The breaker comes first because the index
    // is constructed with it, and statics are destroyed in reverse order.
    static const platform::qt::QtWordBreaker breaker;
    static const pages::SearchIndex index(pages::guidePages(), breaker);
    return index;
}

}  // namespace

void prepareSearch() {
    guideIndex();
}

void prepareSearchSoon(QQuickWindow& window) {
    afterFirstFrame(window, [] { prepareSearch(); });
}

void Search::setLanguage(const QString& language) {
    if (language == language_) return;
    language_ = language;
    emit languageChanged();
    update();
}

void Search::setArea(const QString& area) {
    if (area == area_) return;
    area_ = area;
    emit areaChanged();
    update();
}

void Search::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    emit queryChanged();
    update();
}

int Search::maxLength() {
    return static_cast<int>(pages::kMaxQueryLength);
}

void Search::update() {
    std::vector<SearchResultList::Row> rows;
    std::vector<const pages::EmergencyNumber*> numbers;
    QString correction;
    // Without a language nothing is searched, so an area or query set earlier costs no index
    // build; the lists are still emptied and resultsChanged sent.
    if (!language_.isEmpty()) {
        const std::string language = language_.toStdString();
        const pages::SearchResults found =
            guideIndex().search(language, query_.toStdString(), area_.toStdString());
        numbers = found.emergencies;
        // Starts as the panel's language, so hits in it open no group. For an "EN" panel, hits in
        // My, My, Th give groupStart true, false, true.
        std::string_view group = language;
        for (const pages::SearchHit& hit : found.hits) {
            const pages::Page& page = *hit.page->page;
            const pages::Topic& topic = page.topics[hit.topic];
            const QString before = QString::fromStdString(hit.snippetBefore);
            const QString match = QString::fromStdString(hit.snippetMatch);
            const QString after = QString::fromStdString(hit.snippetAfter);
            const bool groupStart = hit.page->language != group;
            group = hit.page->language;
            // The values follow the order of Row's members; most are QStrings, so two swapped ones
            // would still compile. Each piece is escaped on its own, which leaves the bold and
            // underline tags as the only markup.
            rows.push_back({qs(topic.caption), qs(page.area), page.category, qs(page.scene),
                            qs(hit.page->className), qs(topic.operation), before + match + after,
                            before.toHtmlEscaped() + "<b><u>" + match.toHtmlEscaped() + "</u></b>" +
                                after.toHtmlEscaped(),
                            qs(hit.page->language), groupStart});
        }
        correction = QString::fromStdString(found.correction);
    }
    results_.setRows(std::move(rows));
    emergencies_.setNumbers(numbers);
    correction_ = correction;
    emit resultsChanged();
}

}  // namespace app
