#pragma once

// Forgets everything the program keeps class-wide between calls (cached names, colours, kept
// pages, installed dictionary rows, openers set by tests), so no test reads what an earlier one
// left and an installation switched to starts as a fresh program would.
void forgetWhatTheProgramKeeps();
