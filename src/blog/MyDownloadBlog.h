#pragma once

class MyHtmlElement;

// The news feed of the web site. For now only the condition filter that the news and the
// recommendations apply to their elements.
class MyDownloadBlog {
public:
    // Whether the element's condition attributes ("lang", "platform", "minimumprogramversion",
    // "email", "country", "moduledownloaded", "emailempty" and their "not" forms ...) all hold for
    // this installation; an attribute that is absent or empty sets no condition.
    static bool isImportedElemOk(const MyHtmlElement &element);
};
