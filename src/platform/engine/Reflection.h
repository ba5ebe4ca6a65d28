// Run-time description of component types: the UI handlers they offer and the fields a scene
// sets, under their design names. Buttons, sliders, scripts and dumps all go through it.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

using Value =
    std::variant<std::monostate, bool, int, float, double, std::string, Color, Vector3, Object*>;

enum class ValueKind { None, Bool, Int, Float, Double, String, Color, Vector3, Object };

std::string ToString(const Value& value);
const char* KindName(ValueKind kind);
// Converts script or binding text to a value of the given kind; false when it does not parse.
bool ParseValue(ValueKind kind, std::string_view text, Value& out);
// Numbers of any kind as double, bools as 0/1; false for the rest.
bool AsNumber(const Value& value, double& out);

struct PropertyInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    bool isList = false;
    std::function<Value(Object&)> get;                        // scalars
    std::function<bool(Object&, const Value&)> set;           // empty when read-only
    std::function<size_t(Object&)> count;                     // lists
    std::function<Value(Object&, size_t)> getAt;              // lists
    std::function<bool(Object&, size_t, const Value&)> setAt; // lists
};

struct HandlerInfo {
    std::string name;
    ValueKind arg = ValueKind::None;
    std::function<void(Object&, const Value&)> invoke;
};

class Component;

// The per-frame steps a component type has its own code for; the world calls only those.
enum LifecycleHook : unsigned {
    kStartHook = 1,
    kFixedUpdateHook = 2,
    kUpdateHook = 4,
    kLateUpdateHook = 8,
    kAllLifecycleHooks = 15,
};

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool IsA(std::string_view typeName) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    // Own and inherited members, base first.
    std::vector<const PropertyInfo*> AllProperties() const;
    std::vector<const HandlerInfo*> AllHandlers() const;

    std::vector<PropertyInfo> properties;
    std::vector<HandlerInfo> handlers;
    // Which lifecycle steps the type (with its bases) overrides, and the C++ type it describes:
    // a class that does not declare its own reflection is described by a base's, whose hooks
    // need not be its own.
    unsigned lifecycleHooks = kAllLifecycleHooks;
    const std::type_info* cppType = nullptr;

private:
    std::string name_;
    const TypeInfo* base_;
};

namespace detail {

// The hooks whose member pointer names a class other than Component, where the empty defaults
// are declared.
template <class A, class B, class C, class D>
constexpr unsigned OverriddenHooks(void (A::*)(), void (B::*)(), void (C::*)(), void (D::*)()) {
    return (std::is_same_v<A, Component> ? 0u : kStartHook) |
           (std::is_same_v<B, Component> ? 0u : kFixedUpdateHook) |
           (std::is_same_v<C, Component> ? 0u : kUpdateHook) |
           (std::is_same_v<D, Component> ? 0u : kLateUpdateHook);
}

// Records them for component types; any other type (or hooks out of reach) keeps them all.
template <class T> void RecordLifecycle(TypeInfo& info) {
    info.cppType = &typeid(T);
    if constexpr (requires {
                      OverriddenHooks(&T::Start, &T::FixedUpdate, &T::Update, &T::LateUpdate);
                  })
        info.lifecycleHooks =
            OverriddenHooks(&T::Start, &T::FixedUpdate, &T::Update, &T::LateUpdate);
}

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type { using Target = T; };

// How one field type maps onto a Value.
template <class F> struct FieldCodec {
    static constexpr ValueKind kind() {
        if constexpr (std::is_same_v<F, bool>)
            return ValueKind::Bool;
        else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>)
            return ValueKind::Int;
        else if constexpr (std::is_same_v<F, float>)
            return ValueKind::Float;
        else if constexpr (std::is_same_v<F, double>)
            return ValueKind::Double;
        else if constexpr (std::is_same_v<F, std::string>)
            return ValueKind::String;
        else if constexpr (std::is_same_v<F, Color>)
            return ValueKind::Color;
        else if constexpr (std::is_same_v<F, Vector3>)
            return ValueKind::Vector3;
        else
            return ValueKind::Object;
    }
    static Value Get(const F& f) {
        if constexpr (std::is_same_v<F, bool>)
            return f;
        else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>)
            return static_cast<int>(f);
        else if constexpr (IsRef<F>::value || IsShared<F>::value)
            return static_cast<Object*>(f.get());
        else if constexpr (std::is_pointer_v<F>)
            return static_cast<Object*>(f);
        else
            return f;
    }
    static bool Set(F& f, const Value& v) {
        if constexpr (IsRef<F>::value || IsShared<F>::value || std::is_pointer_v<F>) {
            Object* const* o = std::get_if<Object*>(&v);
            if (!o) return false;
            if constexpr (IsRef<F>::value) {
                using T = typename IsRef<F>::Target;
                T* t = dynamic_cast<T*>(*o);
                if (*o && !t) return false;
                f = Ref<T>(t);
                return true;
            } else {
                return false; // assets and raw pointers are wired by scene code only
            }
        } else if constexpr (std::is_same_v<F, std::string> || std::is_same_v<F, Color> ||
                             std::is_same_v<F, Vector3>) {
            if (auto p = std::get_if<F>(&v)) return f = *p, true;
            return false;
        } else {
            double d;
            if (!AsNumber(v, d)) return false;
            f = static_cast<F>(d);
            return true;
        }
    }
};

} // namespace detail

// Fills a TypeInfo from member pointers: `t.Field("Name", &C::Name); t.Handler("Do", &C::Do);`
template <class C> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F> TypeBuilder& Field(std::string name, F C::*member) {
        PropertyInfo p;
        p.name = std::move(name);
        if constexpr (detail::IsVector<F>::value) {
            using E = typename detail::IsVector<F>::Element;
            using Codec = detail::FieldCodec<E>;
            p.kind = Codec::kind();
            p.isList = true;
            p.count = [member](Object& o) { return (static_cast<C&>(o).*member).size(); };
            p.getAt = [member](Object& o, size_t i) -> Value {
                auto& list = static_cast<C&>(o).*member;
                if (i >= list.size()) return {};
                if constexpr (std::is_same_v<E, bool>)
                    return static_cast<bool>(list[i]);
                else
                    return Codec::Get(list[i]);
            };
            p.setAt = [member](Object& o, size_t i, const Value& v) {
                auto& list = static_cast<C&>(o).*member;
                if (i >= list.size()) return false;
                if constexpr (std::is_same_v<E, bool>) {
                    bool b = false;
                    if (!detail::FieldCodec<bool>::Set(b, v)) return false;
                    list[i] = b;
                    return true;
                } else {
                    return Codec::Set(list[i], v);
                }
            };
        } else {
            using Codec = detail::FieldCodec<F>;
            p.kind = Codec::kind();
            p.get = [member](Object& o) { return Codec::Get(static_cast<C&>(o).*member); };
            p.set = [member](Object& o, const Value& v) {
                return Codec::Set(static_cast<C&>(o).*member, v);
            };
        }
        info_.properties.push_back(std::move(p));
        return *this;
    }

    // A computed property: getter returns F; setter (optional) takes F.
    template <class F>
    TypeBuilder& Property(std::string name, std::function<F(C&)> getter,
                          std::function<void(C&, F)> setter = {}) {
        using Codec = detail::FieldCodec<F>;
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = Codec::kind();
        p.get = [getter](Object& o) { return Codec::Get(getter(static_cast<C&>(o))); };
        if (setter) {
            p.set = [setter](Object& o, const Value& v) {
                F f{};
                if (!Codec::Set(f, v)) return false;
                setter(static_cast<C&>(o), f);
                return true;
            };
        }
        info_.properties.push_back(std::move(p));
        return *this;
    }

    template <class R> TypeBuilder& Handler(std::string name, R (C::*fn)()) {
        info_.handlers.push_back({std::move(name), ValueKind::None,
                                  [fn](Object& o, const Value&) { (static_cast<C&>(o).*fn)(); }});
        return *this;
    }
    template <class R, class A> TypeBuilder& Handler(std::string name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        using Codec = detail::FieldCodec<Arg>;
        info_.handlers.push_back({std::move(name), Codec::kind(), [fn](Object& o, const Value& v) {
                                      Arg a{};
                                      Codec::Set(a, v);
                                      (static_cast<C&>(o).*fn)(a);
                                  }});
        return *this;
    }

    // Offers every member of a part that C keeps in another object (reached through `part`)
    // as C's own, so a class split into helper objects still shows one set of names.
    TypeBuilder& Part(const TypeInfo& partType, std::function<Object&(C&)> part) {
        auto on = [part](Object& o) -> Object& { return part(static_cast<C&>(o)); };
        for (const PropertyInfo* inner : partType.AllProperties()) {
            PropertyInfo p = *inner;
            if (inner->get) p.get = [on, f = inner->get](Object& o) { return f(on(o)); };
            if (inner->set)
                p.set = [on, f = inner->set](Object& o, const Value& v) { return f(on(o), v); };
            if (inner->count) p.count = [on, f = inner->count](Object& o) { return f(on(o)); };
            if (inner->getAt)
                p.getAt = [on, f = inner->getAt](Object& o, size_t i) { return f(on(o), i); };
            if (inner->setAt)
                p.setAt = [on, f = inner->setAt](Object& o, size_t i, const Value& v) {
                    return f(on(o), i, v);
                };
            info_.properties.push_back(std::move(p));
        }
        for (const HandlerInfo* inner : partType.AllHandlers())
            info_.handlers.push_back(
                {inner->name, inner->arg,
                 [on, f = inner->invoke](Object& o, const Value& v) { f(on(o), v); }});
        return *this;
    }

private:
    TypeInfo& info_;
};

} // namespace engine

// In a class body: declares the type's reflection. `Base` is the class it derives from.
#define KES_COMPONENT(Name, Base)                                                                  \
public:                                                                                            \
    using Super = Base;                                                                            \
    static const ::engine::TypeInfo& StaticType();                                                 \
    const ::engine::TypeInfo& Type() const override {                                              \
        return StaticType();                                                                       \
    }                                                                                              \
    static void Reflect(::engine::TypeBuilder<Name>& t);                                           \
                                                                                                   \
private:

// In the .cpp: `KES_REFLECT(Name) { t.Field(...); t.Handler(...); }`
#define KES_REFLECT(Name)                                                                          \
    const ::engine::TypeInfo& Name::StaticType() {                                                 \
        static const ::engine::TypeInfo info = [] {                                                \
            ::engine::TypeInfo i(#Name, &Super::StaticType());                                     \
            ::engine::detail::RecordLifecycle<Name>(i);                                            \
            ::engine::TypeBuilder<Name> builder(i);                                                \
            Name::Reflect(builder);                                                                \
            return i;                                                                              \
        }();                                                                                       \
        return info;                                                                               \
    }                                                                                              \
    void Name::Reflect([[maybe_unused]] ::engine::TypeBuilder<Name>& t)
