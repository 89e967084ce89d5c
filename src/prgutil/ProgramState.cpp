#include "prgutil/ProgramState.h"

namespace {
bool started = false;
}

bool ProgramState::programStarted() { return started; }

void ProgramState::setProgramStarted(bool value) { started = value; }
