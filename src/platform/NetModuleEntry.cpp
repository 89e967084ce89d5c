// The entry point of the network module, the only code of the program that links Qt Network.
#include "platform/HttpTransport.h"
#include "platform/QtHttpTransport.h"

extern "C" {

Q_DECL_EXPORT HttpTransport &lexoraHttpTransport()
{
    // Never destroyed: requests may still be torn down after static destructors begin.
    static auto *transport = new QtHttpTransport;
    return *transport;
}

}
