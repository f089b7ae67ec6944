// The maker's addresses, shown on the About box's buttons and opened by them.
#pragma once

#define QUADRIVEX_HOME_PAGE "https://quadrivex.example.org/"
#define QUADRIVEX_EMAIL "quadrivex@example.org"

// What the home-page button opens and says.
inline constexpr char maker_home_page[] = QUADRIVEX_HOME_PAGE;
inline constexpr char maker_home_page_button_text[] = "Homepage: " QUADRIVEX_HOME_PAGE;
// What the e-mail button opens (a mail to the maker) and says.
inline constexpr char maker_mail_address[] = "mailto:" QUADRIVEX_EMAIL;
inline constexpr char maker_email_button_text[] = "E-mail: " QUADRIVEX_EMAIL;
