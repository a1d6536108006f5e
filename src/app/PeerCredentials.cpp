/*
 * Asks the kernel for the peer's user id and compares it with this process's own; a failed query
 * counts as no.
 */
#include "app/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

bool peerIsThisUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == getuid();
}
