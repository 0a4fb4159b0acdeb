// The page of `robotcfg serve` (cli/page/), embedded into the tool at build time.
#pragma once

const char *servePageHtml();
const char *servePageCss();
const char *servePageScript();
