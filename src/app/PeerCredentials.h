// Who is at the other end of a local socket.
#pragma once

#include <QtGlobal>

// True when the process at the other end of the connected local socket `descriptor` runs
// as the same user as this one.
bool peerIsThisUser(qintptr descriptor);
