#pragma once

#include "blog/MyBlog.h"
#include "util/Date.h"

#include <QCoro/QCoroTask>

#include <optional>

// The start-up check of the news: a refresh at every start, then the messages whose time ran
// out are hidden and the last due message pops up in the news window.
class MyBlogCheckThread {
public:
    // Never throws; the caller keeps the object alive until it ends.
    QCoro::Task<> start();
    // Hides the messages that ran out and gives the due one, the last in the table's order.
    static std::optional<MyBlog> chooseDue(const Date &now);
    // Whether the message may pop up now.
    static bool isDue(const MyBlog &blog, const Date &now);

    // The message chosen for the pop-up; none until the check chose one.
    std::optional<MyBlog> popupBlog;
};
