/*
 * Builds one registry of the shell's and the pages' classes on the first call and returns that
 * same one afterwards.
 */
#include "fakes.h"

#include "pages/page_classes.h"
#include "shell/shell_classes.h"

namespace testing_support {

const platform::ClassRegistry& systemClasses() {
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        shell::registerShellClasses(r);
        pages::registerPageClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace testing_support
