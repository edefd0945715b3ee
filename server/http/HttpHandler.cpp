/*
 * Builds plain-text answers, adding a final newline to the text and leaving other fields at their
 * defaults.
 */
#include "server/http/HttpHandler.h"

namespace wagtide::server::http {

Response Response::Text(int status, std::string_view text) {
    Response response;
    response.status = status;
    response.headers = "Content-Type: text/plain; charset=utf-8\r\n";
    response.body = std::string(text) + "\n";
    return response;
}

}  // namespace wagtide::server::http
