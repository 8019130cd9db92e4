/*
 * Turns the lists of page classes into one table of pages and serves lookups in it by class name
 * and by scene. A single walk over the languages, English, Malay, then Thai, sets the order of
 * both the table and the registration. The table is built on first use and then stays in place, so
 * the pointers given out remain valid.
 */
#include "pages/page_classes.h"

#include <vector>

#include "pages/content/en/pages.h"
#include "pages/content/my/pages.h"
#include "pages/content/th/pages.h"
#include "pages/topic_page.h"
#include "shell/catalogue.h"

namespace pages {

namespace {

// Calls `page` with every page class, as its type and its row, a language after
// another.
template <class Each>
void forEachPage(Each&& page) {
    content::forEachEnglishPage(page);
    content::forEachMalayPage(page);
    content::forEachThaiPage(page);
}

// The Page keeps the address of content, so the argument has to outlive the table; the caller
// passes C::kContent, a static member, which does.
Page pageFrom(const PageRow& row, const PageContent& content) {
    const auto [area, language, category] = row.place;
    return {row.className,
            shell::categoryPageScene(area, language, category),
            row.place,
            shell::facts(area).code,
            shell::facts(language).code,
            category,
            &content,
            content.topics,
            content.gallery.size(),
            {row.mainMenuReturn, shell::pageMainMenu(area, language)},
            {row.areaMenuReturn, shell::areaMenuScene(area, language)}};
}

// Every page, in registration order, made once.
const std::vector<Page>& allPages() {
    static const std::vector<Page> pages = [] {
        std::vector<Page> all;
        forEachPage(
            [&]<class C>(const PageRow& row) { all.push_back(pageFrom(row, C::kContent)); });
        return all;
    }();
    return pages;
}

}  // namespace

void registerPageClasses(platform::ClassRegistry& registry) {
    // Counts along with the walk: the first class gets allPages()[0], the second allPages()[1].
    // This holds because the table was filled by the same forEachPage, so both have to keep using
    // one order.
    std::size_t next = 0;
    forEachPage([&]<class C>(const PageRow&) { registerPage<C>(registry, allPages()[next++]); });
}

const Page* pageOf(std::string_view className) {
    for (const Page& page : allPages()) {
        if (page.className == className) return &page;
    }
    return nullptr;
}

const Page* pageOfScene(std::string_view scene) {
    for (const Page& page : allPages()) {
        if (page.scene == scene) return &page;
    }
    return nullptr;
}

void forEachPageTable(const std::function<void(std::string_view, const Page&)>& each) {
    for (const Page& page : allPages()) each(page.className, page);
}

}  // namespace pages
