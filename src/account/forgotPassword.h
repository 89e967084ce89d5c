#pragma once

// The forgotten-password dialogue for the stored account e-mail: without one the learner is told
// to fill it in and the login page opens; with one, a confirmation box offers to have the server
// send the e-mail, and the answer is shown.
void forgotPassword();
