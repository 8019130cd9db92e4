/*
 * Looks up registered classes and their operations by name, with null for an unknown name; the
 * pointers handed out refer to objects the registry holds.
 */
#include "platform/class_registry.h"

namespace platform {

const OperationInfo* ClassInfo::operation(std::string_view opName) const {
    // If two operations share a name, the first is returned.
    for (const auto& op : operations) {
        if (op.name == opName) return &op;
    }
    return nullptr;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    out.reserve(classes_.size());
    for (const auto& [name, info] : classes_) out.push_back(info.get());
    return out;
}

}  // namespace platform
