/*
 * Times two parts of the search and prints the results: building the index from the guide's pages,
 * and answering a query as it grows by one character. The index is built and dropped nine times by
 * itself, then one Search object is warmed up and fed each prefix of a fixed list of queries. Only
 * the build and the setQuery call with its prefix are inside the timers.
 */
#include "bench/search_bench.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/search_qml.h"
#include "pages/search_index.h"
#include "platform/qt/qt_word_breaker.h"

namespace {

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 4 values give v[2]. An empty list gives 0.
double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

void searchBench() {
    const platform::qt::QtWordBreaker breaker;
    std::vector<double> builds;
    std::size_t topics = 0;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer timer;
        timer.start();
        const pages::SearchIndex index(pages::guidePages(), breaker);
        // Read before the index goes out of scope, so its destruction is not counted; the call to
        // guidePages() is.
        builds.push_back(timer.nsecsElapsed() / 1e6);
        topics = index.topicCount();
    }
    std::printf("search index: %zu topics built in %.2f ms (median of %zu)\n", topics,
                medianOf(builds), builds.size());

    struct Typed {
        const char* language;
        const char* query;
    };
    // As visitors type: the guide's words, other forms of them, travellers' words,
    // typos, emergency words, words of another language, and a query at the field's
    // limit.
    const std::string longQuery = [] {
        // typed keeps a pointer into this string, so it must outlive the loops below.
        std::string q;
        while (q.size() < pages::kMaxQueryLength) q += "waterfall mountains ";
        // The loop adds 20 characters at a time and can overshoot; the cut makes the length
        // exactly the limit.
        return q.substr(0, pages::kMaxQueryLength);
    }();
    const Typed typed[] = {
        {"EN", "waterfall"},
        {"EN", "0-7328-5111"},
        {"EN", "hot spring"},
        {"My", "air terjun"},
        {"My", "kolam air panas"},
        {"Th", "น้ำตก"},
        {"Th", "ทะเลหมอก"},
        {"Th", "073-709725"},
        {"EN", "mountains"},
        {"My", "perkhemahan"},
        {"EN", "where to stay"},
        {"Th", "โรงแรม"},
        {"EN", "resturant"},
        {"My", "air terjn"},
        {"Th", "ทะเลหมอด"},
        {"EN", "ambulance"},
        {"Th", "ตำรวจ"},
        {"EN", "kopi"},
        {"Th", "waterfall"},
        {"EN", "snowboard"},
        {"EN", longQuery.c_str()},
        {"EN",
         "the and of to in a with for on at by from is it are be was this that you can or as an "
         "its by"},
        {"Th",
         "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq"
         "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq"}};
    app::Search search;
    search.setQuery(QStringLiteral("x"));
    search.setLanguage(QStringLiteral("EN"));  // builds the panel's index
    std::vector<double> keys;
    std::vector<double> longest;
    for (int round = 0; round < 5; ++round) {
        for (const Typed& t : typed) {
            search.setLanguage(QString::fromLatin1(t.language));
            // Each query starts from an empty field, and the language change stays untimed.
            search.setQuery(QString());
            const QString query = QString::fromUtf8(t.query);
            // Counts UTF-16 units: "air terjun" gives 10 keystrokes.
            for (qsizetype n = 1; n <= query.size(); ++n) {
                QElapsedTimer timer;
                timer.start();
                search.setQuery(query.left(n));
                const double ms = timer.nsecsElapsed() / 1e6;
                keys.push_back(ms);
                if (n == query.size() && n >= static_cast<qsizetype>(pages::kMaxQueryLength))
                    longest.push_back(ms);
            }
        }
    }
    // The percentile index and back() below need ascending order; with 1,000 keystrokes the index
    // is 990.
    std::sort(keys.begin(), keys.end());
    std::printf(
        "search keystroke over the whole guide (exact, stemmed, travellers', typo, emergency, "
        "other-language and %zu-character queries): median %.3f ms, 99th percentile %.3f ms, "
        "worst %.3f ms (%zu keystrokes)\n",
        pages::kMaxQueryLength, medianOf(keys), keys[keys.size() * 99 / 100], keys.back(),
        keys.size());
    std::printf("search keystroke at the field's limit (%zu characters): median %.3f ms\n",
                pages::kMaxQueryLength, medianOf(longest));
}
