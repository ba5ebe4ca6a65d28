// Recording how a request ended.
#include "platform/http/Request.h"

namespace http {

void Request::Succeed(int status, std::string text) {
    done_ = true;
    succeeded_ = true;
    status_ = status;
    text_ = std::move(text);
}

void Request::Fail(std::string error) {
    done_ = true;
    succeeded_ = false;
    error_ = std::move(error);
}

} // namespace http
