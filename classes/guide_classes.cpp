/*
 * Fills a class registry with the shell's classes, then the pages'.
 */
#include "classes/guide_classes.h"

#include "pages/page_classes.h"
#include "shell/shell_classes.h"

void registerGuideClasses(platform::ClassRegistry& registry) {
    shell::registerShellClasses(registry);
    pages::registerPageClasses(registry);
}

const platform::ClassRegistry& guideClasses() {
    // A function-local static is built once, on the first call, even with several threads.
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        registerGuideClasses(r);
        return r;
    }();
    return registry;
}
