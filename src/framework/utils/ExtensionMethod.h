#pragma once

#include "engine/net/WebRequest.h"

namespace GameFramework {

// Gives a web request a whole set of header fields at once.
class ExtensionMethod {
public:
    static void SetRequestHeader(WebRequest& target, const WebRequest::Fields& headers) {
        for (const auto& [name, value] : headers)
            target.SetRequestHeader(name, value);
    }

    static Routine SendWebRequest(WebRequest& target, const WebRequest::Fields& headers) {
        SetRequestHeader(target, headers);
        return target.Send();
    }
};

} // namespace GameFramework
