/*
 * Gives QML the topic search and the emergency numbers. A Search holds a language and a query; a
 * real change of either runs update, which asks the one index shared by all Search objects and
 * replaces the whole result list. That index is built by whoever needs it first, prepareSearch or
 * a search. EmergencyNumbers holds no state and puts its lists together at each read.
 */
#include "app/search_qml.h"

#include <QVariantMap>

#include "pages/contacts.h"
#include "pages/content/nature/ai1_nature_en.h"
#include "pages/content/shared_texts.h"
#include "pages/search_index.h"
#include "platform/qt/qt_word_breaker.h"

namespace app {

namespace {

// The breaker is declared first because the index is built with it; as statics are destroyed in
// reverse order, it also outlives the index.
const pages::SearchIndex& guideIndex() {
    static const platform::qt::QtWordBreaker breaker;
    static const pages::SearchIndex index(pages::guidePages(), breaker);
    return index;
}

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void prepareSearch() {
    guideIndex();
}

// languageChanged goes out before the search runs, so its handlers still read the old results;
// resultsChanged follows once the new ones are in place. setQuery keeps the same order.
void Search::setLanguage(const QString& language) {
    if (language == language_) return;
    language_ = language;
    emit languageChanged();
    update();
}

void Search::setQuery(const QString& query) {
    if (query == query_) return;
    query_ = query;
    emit queryChanged();
    update();
}

void Search::update() {
    QVariantList results;
    // A query set before the language gives an empty list and does not build the index. An empty
    // query is not held back here but passed on to the index.
    if (!language_.isEmpty()) {
        for (const pages::SearchHit& hit :
             guideIndex().search(language_.toStdString(), query_.toStdString())) {
            const pages::Page& page = *hit.page->page;
            // hit.topic is a position in the topics of the hit's own page, so the two must be used
            // together.
            const pages::Topic& topic = page.topics[hit.topic];
            const QString before = QString::fromStdString(hit.snippetBefore);
            const QString match = QString::fromStdString(hit.snippetMatch);
            const QString after = QString::fromStdString(hit.snippetAfter);
            // For "marked" the three parts are escaped one by one and only then joined with the
            // tags, so an angle bracket or ampersand in a topic's text shows as itself and cannot
            // act as markup.
            results << QVariantMap{{QStringLiteral("caption"), qs(topic.caption)},
                                   {QStringLiteral("area"), qs(page.area)},
                                   {QStringLiteral("category"), page.category},
                                   {QStringLiteral("scene"), qs(page.scene)},
                                   {QStringLiteral("className"), qs(hit.page->className)},
                                   {QStringLiteral("operation"), qs(topic.operation)},
                                   {QStringLiteral("before"), before},
                                   {QStringLiteral("match"), match},
                                   {QStringLiteral("after"), after},
                                   {QStringLiteral("marked"),
                                    before.toHtmlEscaped() + "<b><u>" + match.toHtmlEscaped() +
                                        "</u></b>" + after.toHtmlEscaped()}};
        }
    }
    // The signal is sent even if the new list equals the old one; `count` relies on it too, as it
    // is read from the same list.
    results_ = std::move(results);
    emit resultsChanged();
}

QVariantList EmergencyNumbers::national() const {
    QVariantList list;
    const std::pair<const char*, const char*> numbers[] = {
        {"touristPolice", "1155"}, {"medical", "1669"}, {"police", "191"}, {"fire", "199"}};
    // The link is made from the very digits shown: 1155 gives tel:1155.
    for (const auto& [kind, number] : numbers) {
        list << QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                            {QStringLiteral("shown"), QString::fromLatin1(number)},
                            {QStringLiteral("url"), QStringLiteral("tel:") + number}};
    }
    return list;
}

QVariantList EmergencyNumbers::offices() const {
    // The offices' own contact texts, as their pages show them: their telephone
    // numbers, fax numbers left out.
    const std::pair<const char*, std::string_view> offices[] = {
        {"ai", pages::content::ControlAi1_NatureEN::kContactOffice},
        {"phu", pages::content::kPhuOfficeContactEN}};
    QVariantList list;
    for (const auto& [area, text] : offices) {
        // Each office's text is searched on its own, so every number found can carry its area; an
        // office with two numbers gives two entries.
        for (const pages::PhoneNumber& number : pages::phoneNumbersIn({std::string(text)})) {
            list << QVariantMap{
                {QStringLiteral("area"), QString::fromLatin1(area)},
                {QStringLiteral("shown"), QString::fromStdString(number.shown)},
                {QStringLiteral("url"), QString::fromStdString(pages::dialUrl(number))}};
        }
    }
    return list;
}

}  // namespace app
