/*
 * Builds the registry on first use, shell classes before page classes, and returns that same
 * object from then on.
 */
#include "app/guide_classes.h"

#include "pages/page_classes.h"
#include "shell/shell_classes.h"

const platform::ClassRegistry& guideClasses() {
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        shell::registerShellClasses(r);
        pages::registerPageClasses(r);
        return r;
    }();
    return registry;
}
