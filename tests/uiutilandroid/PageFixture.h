#pragma once

#include "uiutilandroid/TwinFrame.h"
#include "uiutilandroid/ViewHost.h"

#include <QApplication>

#include <memory>

// A shown page of a given size whose build function the test writes.
class PageFixture {
public:
    explicit PageFixture(ViewHost::BuildFunction build, QSize size = QSize(400, 300))
        : host(std::make_unique<ViewHost>(std::move(build)))
    {
        host->resize(size);
        host->show();
        settle();
    }

    // Runs pending rebuilds and layouts.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    TwinFrame *root() const { return host->rootFrame(); }
    TwinFrame *child(size_t i) const { return root()->childFrames().at(i); }

    std::unique_ptr<ViewHost> host;
};
