/*
 * Binds one controller instance to fake elements, starts it, then runs its operations and reads
 * back the texts they set. The instance and its elements last as long as the page, so a slot keeps
 * its text from one open() to the next until an operation changes it. topics() and open() need
 * known() to be true.
 */
#include "bound_page.h"

namespace testing_support {

BoundPage::BoundPage(const platform::ClassInfo* cls) : cls_(cls) {
    if (cls_ == nullptr) return;
    instance_ = cls_->create();
    for (const auto& field : cls_->fields) {
        platform::FieldValue value;
        const std::size_t count =
            field.kind == platform::FieldKind::ViewArray ? field.minLength : 1;
        for (std::size_t i = 0; i < count; ++i) {
            elements_.push_back(std::make_unique<FakeElement>());
            value.elements.push_back(elements_.back().get());
        }
        // A Text field took a count of 1, so back() is its own element; elements_ owns it and the
        // map only points to it.
        if (field.kind == platform::FieldKind::Text) slots_[field.name] = elements_.back().get();
        field.bind(*instance_, value);
    }
    h_.dispatcher.run("start", [&](platform::Step step) { cls_->sceneStart(*instance_, step); });
}

std::vector<const platform::OperationInfo*> BoundPage::topics() const {
    std::vector<const platform::OperationInfo*> list;
    for (const auto& op : cls_->operations) {
        if (!op.texts.empty()) list.push_back(&op);
    }
    return list;
}

std::map<std::string, std::string> BoundPage::open(const platform::OperationInfo& topic) {
    h_.dispatcher.run(topic.name, [&](platform::Step step) { topic.call(*instance_, step); });
    std::map<std::string, std::string> shown;
    // at() throws std::out_of_range when a topic names a slot that no Text field has.
    for (const std::string& slot : topic.texts) shown[slot] = slots_.at(slot)->text();
    return shown;
}

}  // namespace testing_support
