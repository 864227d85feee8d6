/* A library by the HTTP library's name that has none of its functions, as an old or damaged installation would be. The
   web tests see that they run against it by this mark. */
int quillfen_http_stand_in(void) { return 1; }
