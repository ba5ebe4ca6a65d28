// The base of everything a scene holds or a field can point at, and the weak reference that
// reads as empty once its object is destroyed (a destroyed object "compares equal to null").
#pragma once

#include <memory>
#include <string>

namespace engine {

class TypeInfo;

struct Lifetime {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    virtual const TypeInfo& Type() const = 0;
    static const TypeInfo& StaticType();
    // How dumps and script results name the object.
    virtual std::string Describe() const;

    std::weak_ptr<Lifetime> lifetime() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

// A reference set in the scene or at run time; empty once the target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : target_(target), life_(target ? target->lifetime() : std::weak_ptr<Lifetime>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        auto life = life_.lock();
        return life && life->alive ? target_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

} // namespace engine
