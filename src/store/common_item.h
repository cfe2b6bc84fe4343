/*
 * Tracks unsaved changes for configuration items and for the lists that own them. A property
 * setter goes through SetField, which raises the item's flag on a real change, while the list
 * keeps a separate flag for items added or removed. Asking or resetting recursively walks from a
 * list to its items and from an item to its children through two virtual hooks.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// Base of every configuration item. Setters mark an item modified only on a real change; a new
// item starts modified.
class TCommonItem {
public:
    virtual ~TCommonItem() = default;

    bool Modified = true;

    void ResetModified(bool recursive) {
        Modified = false;
        ResetChildrenModified(recursive);
    }
    // The argument reaches the hook even when it is false, so an override decides what false means
    // for its children.
    bool IsModified(bool recursive) const { return Modified || ChildrenModified(recursive); }

protected:
    // An item that holds child items or lists overrides both hooks; with one missing, its
    // children's changes are either not seen or not reset.
    virtual void ResetChildrenModified(bool) {}
    virtual bool ChildrenModified(bool) const { return false; }

    template <class T, class V> void SetField(T& field, const V& value) {
        if (field != value) {
            field = value;
            Modified = true;
        }
    }
};

// A getter and a change-marking setter over a field FName.
#define QV_PROPERTY(Type, Name)                                                                    \
public:                                                                                            \
    const Type& Name() const {                                                                     \
        return F##Name;                                                                            \
    }                                                                                              \
    void Set##Name(const Type& value) {                                                            \
        SetField(F##Name, value);                                                                  \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Type F##Name

// An owning list of items; adding or removing marks the list modified.
template <class T> class TCommonItemList {
public:
    bool ListModified = true;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // at() throws std::out_of_range; a negative index turns into a huge size_t and throws too.
    T* Item(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    T* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
    T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }

    // The item must not be null, as the recursive calls and RemoveIf dereference it. The returned
    // pointer stays valid when the vector grows, because the item itself does not move, and ends
    // with the item's removal.
    T* Add(std::unique_ptr<T> item) {
        FItems.push_back(std::move(item));
        ListModified = true;
        return FItems.back().get();
    }
    void Remove(const T* item) {
        // Only addresses are compared, so an item that is not in the list changes nothing.
        auto it = std::find_if(FItems.begin(), FItems.end(),
                               [item](const std::unique_ptr<T>& p) { return p.get() == item; });
        if (it != FItems.end()) {
            FItems.erase(it);
            ListModified = true;
        }
    }
    // The predicate gets a modifiable item and may update the ones it keeps, but it must not add
    // to or remove from this list. Kept items stay in order.
    template <class Pred> void RemoveIf(Pred pred) {
        auto end = std::remove_if(FItems.begin(), FItems.end(),
                                  [&](const std::unique_ptr<T>& p) { return pred(*p); });
        if (end != FItems.end()) {
            FItems.erase(end, FItems.end());
            ListModified = true;
        }
    }
    void Clear() {
        // Clearing an empty list is no change.
        if (!FItems.empty())
            ListModified = true;
        FItems.clear();
    }

    void ResetModified(bool recursive) {
        ListModified = false;
        if (recursive)
            for (auto& item : FItems)
                item->ResetModified(true);
    }
    bool IsModified(bool recursive) const {
        // Without recursion an item's own changes do not count.
        if (ListModified || !recursive)
            return ListModified;
        return std::any_of(FItems.begin(), FItems.end(),
                           [](const std::unique_ptr<T>& p) { return p->IsModified(true); });
    }

    // Range-for over the items as raw pointers.
    class Iterator {
    public:
        explicit Iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : FIt(it) {}
        T* operator*() const { return FIt->get(); }
        Iterator& operator++() {
            ++FIt;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return FIt != other.FIt; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator FIt;
    };
    // Adding or removing items inside a range-for invalidates the iterators. A const list still
    // hands out modifiable items.
    Iterator begin() const { return Iterator(FItems.begin()); }
    Iterator end() const { return Iterator(FItems.end()); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};
