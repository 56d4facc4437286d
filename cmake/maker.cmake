# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

# The maker's details, shown in the credits, the links and the help text of
# the window and the web page, and written into the version block. Packagers
# set their own at configure time.
set(ORVALDI_MAKER_NAME "Gli autori di Orvaldi" CACHE STRING "Maker's name (credits, version block, help signature)")
set(ORVALDI_COPYRIGHT "Copyright © 2026 Gli autori di Orvaldi" CACHE STRING "Notice of the maker's rights")
set(ORVALDI_MAKER_STREET "Via della Fantasia 1" CACHE STRING "Postal address, first line")
set(ORVALDI_MAKER_TOWN "00000 Borgo Orvaldi (XX) Italia" CACHE STRING "Postal address: postal code, town, province, country")
set(ORVALDI_WEB_ADDRESS "http://www.orvaldi.test" CACHE STRING "Web address shown by the web link and opened as it stands, scheme included")
set(ORVALDI_MAIL_ADDRESS "info@orvaldi.test" CACHE STRING "E-mail address of the mail link")
