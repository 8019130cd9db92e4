#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/step.h"
#include "platform/view.h"

namespace platform {

enum class FieldKind { View, ViewArray, Text };

// What the scene supplies for one field: one element, or a list for an array field.
// A null entry is an element the scene left unbound.
struct FieldValue {
    std::vector<Element*> elements;
};

// The handles that a field value makes.
inline ViewObject viewOf(const FieldValue& v) {
    return ViewObject(v.elements.empty() ? nullptr : v.elements.front());
}
inline ViewObjectArray arrayOf(const FieldValue& v) {
    return ViewObjectArray(v.elements);
}
inline TextLabel textOf(const FieldValue& v) {
    return TextLabel(v.elements.empty() ? nullptr : dynamic_cast<TextElement*>(v.elements.front()));
}

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::size_t minLength;  // arrays: how many elements the class's operations walk
    std::function<void(Controller&, const FieldValue&)> bind;
};

// Operations and hooks are called with the Step that the dispatcher runs them in.
struct OperationInfo {
    std::string name;
    std::function<void(Controller&, Step)> call;
    // The text fields that the operation sets, in order, where scene data lays them
    // out with the control that calls it, and the caption of that control.
    std::vector<std::string> texts;
    std::string caption;
};

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Controller>()> create;
    std::vector<FieldInfo> fields;                      // in declaration order
    std::vector<OperationInfo> operations;              // in declaration order
    std::function<void(Controller&, Step)> sceneStart;  // empty where the class has no hook

    const OperationInfo* operation(std::string_view opName) const;
};

// Describes one controller class to the registry: its fields, operations and hook.
template <class C>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    ClassBuilder& field(std::string name, ViewObject C::*member) {
        info_.fields.push_back(
            {std::move(name), FieldKind::View, 0, [member](Controller& c, const FieldValue& v) {
                 static_cast<C&>(c).*member = viewOf(v);
             }});
        return *this;
    }
    ClassBuilder& field(std::string name, ViewObjectArray C::*member, std::size_t minLength) {
        info_.fields.push_back({std::move(name), FieldKind::ViewArray, minLength,
                                [member](Controller& c, const FieldValue& v) {
                                    static_cast<C&>(c).*member = arrayOf(v);
                                }});
        return *this;
    }
    ClassBuilder& field(std::string name, TextLabel C::*member) {
        info_.fields.push_back(
            {std::move(name), FieldKind::Text, 0, [member](Controller& c, const FieldValue& v) {
                 static_cast<C&>(c).*member = textOf(v);
             }});
        return *this;
    }
    // A field bound through a function of the class's own, for fields that are not
    // plain members (an element of a member array, say).
    ClassBuilder& field(std::string name, FieldKind kind, std::size_t minLength,
                        std::function<void(C&, const FieldValue&)> bind) {
        info_.fields.push_back({std::move(name), kind, minLength,
                                [bind = std::move(bind)](Controller& c, const FieldValue& v) {
                                    bind(static_cast<C&>(c), v);
                                }});
        return *this;
    }
    ClassBuilder& sceneStart(std::function<void(C&)> fn) {
        info_.sceneStart = [fn = std::move(fn)](Controller& c, Step) { fn(static_cast<C&>(c)); };
        return *this;
    }
    ClassBuilder& sceneStart(void (C::*fn)()) {
        info_.sceneStart = [fn](Controller& c, Step) { (static_cast<C&>(c).*fn)(); };
        return *this;
    }
    // A hook that asks for a scene or starts a timed routine, which keeps the step.
    ClassBuilder& sceneStart(void (C::*fn)(Step)) {
        info_.sceneStart = [fn](Controller& c, Step step) { (static_cast<C&>(c).*fn)(step); };
        return *this;
    }
    ClassBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back(
            {std::move(name), [fn](Controller& c, Step) { (static_cast<C&>(c).*fn)(); }, {}, {}});
        return *this;
    }
    ClassBuilder& operation(std::string name, std::function<void(C&)> fn,
                            std::vector<std::string> texts = {}, std::string caption = {}) {
        info_.operations.push_back(
            {std::move(name), [fn = std::move(fn)](Controller& c, Step) { fn(static_cast<C&>(c)); },
             std::move(texts), std::move(caption)});
        return *this;
    }
    // An operation that asks for a scene through its step.
    ClassBuilder& operation(std::string name, std::function<void(C&, Step)> fn) {
        info_.operations.push_back(
            {std::move(name),
             [fn = std::move(fn)](Controller& c, Step step) { fn(static_cast<C&>(c), step); },
             {},
             {}});
        return *this;
    }

  private:
    ClassInfo& info_;
};

// Every controller class that scene data may name, by its exact class name.
class ClassRegistry {
  public:
    template <class C>
    ClassBuilder<C> add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->create = [] { return std::make_unique<C>(); };
        ClassInfo& ref = *info;
        classes_[std::move(name)] = std::move(info);
        return ClassBuilder<C>(ref);
    }

    const ClassInfo* find(std::string_view name) const;
    std::vector<const ClassInfo*> all() const;

  private:
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
};

}  // namespace platform
