/*
 * Sets the language fields and leaves the other options at their defaults.
 */
#include "DecodingOptions.h"

DecodingOptions DecodingOptions::forLanguage(const QString &code)
{
    DecodingOptions options;
    options.language = code;
    options.detectLanguage = code.isEmpty();
    return options;
}
