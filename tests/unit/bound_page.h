#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes.h"

namespace testing_support {

// A page class bound to fake elements: every panel, picture and text slot it names.
// Its topics open through the class, as a tap on their controls does.
class BoundPage {
  public:
    explicit BoundPage(const platform::ClassInfo* cls);
    explicit BoundPage(const std::string& cls) : BoundPage(systemClasses().find(cls)) {}

    bool known() const { return cls_ != nullptr; }
    const platform::ClassInfo& cls() const { return *cls_; }

    // The topics in the order the page lists them: each operation that sets texts.
    std::vector<const platform::OperationInfo*> topics() const;

    // Opens the topic; its slots' texts, by slot name.
    std::map<std::string, std::string> open(const platform::OperationInfo& topic);

  private:
    Harness h_;
    const platform::ClassInfo* cls_;
    std::unique_ptr<platform::Controller> instance_;
    std::vector<std::unique_ptr<FakeElement>> elements_;
    std::map<std::string, FakeElement*> slots_;
};

}  // namespace testing_support
