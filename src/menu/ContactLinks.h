// Links to the maker: the mail link both menus compose for the contact address.
#pragma once

#include <string>
#include <string_view>

namespace kestrion {

// Every byte outside the unreserved URI characters (letters, digits, "-._~") as %XX.
std::string EscapeUriData(std::string_view text);

// "mailto:" + to + "?subject=" + escaped subject + "&body=" + escaped body.
std::string MailLink(std::string_view toEmail, std::string_view subject, std::string_view body);

} // namespace kestrion
