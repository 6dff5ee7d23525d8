# Warnings shared by every target of the project.
add_library(quimbly_warnings INTERFACE)
target_compile_options(quimbly_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
