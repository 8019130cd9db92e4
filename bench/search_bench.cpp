/*
 * Times two things and prints one summary for each: building a search index from scratch, and
 * answering a query as it grows letter by letter. The second goes through a single Search object
 * whose language and query change between samples, so the setup calls stay outside the timers.
 */
#include "bench/search_bench.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/search_qml.h"
#include "pages/search_index.h"
#include "platform/qt/qt_word_breaker.h"

namespace {

// Takes a copy, so sorting leaves the caller's order alone; an even count gives the upper middle
// value, so {1, 2, 3, 4} gives 3.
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
        // The time includes the guidePages() call but not the index's destruction, which follows
        // the reading.
        const pages::SearchIndex index(pages::guidePages(), breaker);
        builds.push_back(timer.nsecsElapsed() / 1e6);
        topics = index.topicCount();
    }
    std::printf("search index: %zu topics built in %.2f ms (median of %zu)\n", topics,
                medianOf(builds), builds.size());

    struct Typed {
        const char* language;
        const char* query;
    };
    const Typed typed[] = {{"EN", "waterfall"},  {"EN", "0-7328-5111"},     {"EN", "hot spring"},
                           {"My", "air terjun"}, {"My", "kolam air panas"}, {"Th", "น้ำตก"},
                           {"Th", "ทะเลหมอก"},   {"Th", "073-709725"}};
    app::Search search;
    search.setQuery(QStringLiteral("x"));
    search.setLanguage(QStringLiteral("EN"));  // builds the panel's index
    std::vector<double> keys;
    for (int round = 0; round < 20; ++round) {
        for (const Typed& t : typed) {
            search.setLanguage(QString::fromLatin1(t.language));
            // Clears the previous word untimed, so each word's first keystroke starts from an
            // empty query.
            search.setQuery(QString());
            const QString query = QString::fromUtf8(t.query);
            for (qsizetype n = 1; n <= query.size(); ++n) {
                QElapsedTimer timer;
                timer.start();
                search.setQuery(query.left(n));
                keys.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    // The percentile and worst value rely on the sort above: 1560 samples put the 99th percentile
    // at index 1544.
    std::printf(
        "search keystroke over the whole guide: median %.3f ms, 99th percentile %.3f ms, "
        "worst %.3f ms (%zu keystrokes)\n",
        medianOf(keys), keys[keys.size() * 99 / 100], keys.back(), keys.size());
}
