# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

# Sounds are found by resource type and name, as :/<type>/<name>.
set_source_files_properties(sounds/suono.wav PROPERTIES QT_RESOURCE_ALIAS SUONO)
qt_add_resources(orvaldi_resources "sounds" PREFIX "/WAVE" FILES sounds/suono.wav)
