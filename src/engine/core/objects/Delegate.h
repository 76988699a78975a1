#pragma once

#include "engine/core/objects/Handler.h"

#include <algorithm>
#include <memory>
#include <vector>

template <class Signature>
class Delegate;

// A list of handlers that are called in the order attached; the last answer counts. A call runs over the list as it
// was when the call began, skips handlers whose owner is gone, and catches nothing.
//
//     button->onClick += {this, &Menu::OnClickBook};
template <class Result, class... Arguments>
class Delegate<Result(Arguments...)> {
public:
    using Entry = Handler<Result(Arguments...)>;

    // Replaces all handlers with this one, or with none.
    void operator=(Entry handler) {
        Clear();
        *this += std::move(handler);
    }

    void operator+=(Entry handler) {
        if (!handler)
            return;
        List list = Living();
        list.push_back(std::move(handler));
        mList = std::make_shared<const List>(std::move(list));
    }

    // Removes the handler that was attached last among those equal to this one.
    void operator-=(const Entry& handler) {
        List list = Living();
        if (const auto found = std::find(list.rbegin(), list.rend(), handler); found != list.rend())
            list.erase(std::next(found).base());
        mList = std::make_shared<const List>(std::move(list));
    }

    void Clear() { mList.reset(); }
    bool Contains(const Entry& handler) const {
        return mList && std::find(mList->begin(), mList->end(), handler) != mList->end();
    }
    std::size_t Count() const { return mList ? std::count_if(mList->begin(), mList->end(), IsLiving) : 0; }
    explicit operator bool() const { return Count() != 0; }

    // Answers the default value when nobody listens.
    Result operator()(Arguments... arguments) const {
        // The list is never changed in place, so holding it is a copy; it also outlives a delegate that a handler ends.
        const std::shared_ptr<const List> list = mList;
        if (!list)
            return Result();
        if constexpr (std::is_void_v<Result>) {
            for (const Entry& handler : *list)
                handler(arguments...);
        } else {
            Result answer{};
            for (const Entry& handler : *list)
                if (handler)
                    answer = handler(arguments...);
            return answer;
        }
    }

private:
    using List = std::vector<Entry>;

    static bool IsLiving(const Entry& handler) { return static_cast<bool>(handler); }

    List Living() const {
        List living;
        if (mList)
            std::copy_if(mList->begin(), mList->end(), std::back_inserter(living), IsLiving);
        return living;
    }

    std::shared_ptr<const List> mList;
};
