#include "stackpanel/MyStackSubPanelInterface.h"

QCoro::Task<> MyStackSubPanelInterface::deactivateSubPanel() { co_return; }

QCoro::Task<> MyStackSubPanelInterface::closeSubPanel() { co_return; }
