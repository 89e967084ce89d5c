#pragma once

#include "learn/MyLearnExerciseHandOver.h"
#include "stackpanel/MyNavigator.h"

#include <QString>

#include <functional>
#include <memory>

// Puts the recorder into the route's hand-over slot at once and again each time the route's real
// page is made (a page takes its slot when it is built), so the real page opens and stays idle
// while the recorder gets what it is handed.
inline void recordHandOverOfRoute(MyNavigator &navigator, const QString &route,
                                  const std::shared_ptr<MyLearnExerciseHandOver> &recorder,
                                  std::function<std::shared_ptr<MyStackSubPanel>()> makeRealPage)
{
    MyLearnExerciseHandOver::setCurrent(route, recorder);
    navigator.setRoute(route, [route, recorder, makeRealPage = std::move(makeRealPage)](const MyRouteArguments &) {
        auto page = makeRealPage();
        MyLearnExerciseHandOver::setCurrent(route, recorder);
        return page;
    });
}
