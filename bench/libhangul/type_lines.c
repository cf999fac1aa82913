/* The libhangul side of the typing comparison: reads lines of 2-set keys from
 * standard input and prints, for each, the text libhangul's two-set keyboard
 * makes of them (what an input method would commit, the syllable being typed
 * flushed at the end of the line), one line of UTF-8 per input line, as
 * mestul-cli type --mode korean2 - does.  Built for the benchmark only. */
#include <hangul.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

static size_t put_utf8(char* out, const ucschar* text) {
  size_t n = 0;
  for (; *text; ++text) {
    const ucschar c = *text;
    if (c < 0x80) {
      out[n++] = (char)c;
    } else if (c < 0x800) {
      out[n++] = (char)(0xC0 | (c >> 6));
      out[n++] = (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out[n++] = (char)(0xE0 | (c >> 12));
      out[n++] = (char)(0x80 | ((c >> 6) & 0x3F));
      out[n++] = (char)(0x80 | (c & 0x3F));
    } else {
      out[n++] = (char)(0xF0 | (c >> 18));
      out[n++] = (char)(0x80 | ((c >> 12) & 0x3F));
      out[n++] = (char)(0x80 | ((c >> 6) & 0x3F));
      out[n++] = (char)(0x80 | (c & 0x3F));
    }
  }
  return n;
}

int main(void) {
  HangulInputContext* hic = hangul_ic_new("2");
  char* line = NULL;
  size_t capacity = 0;
  char* out = NULL;
  size_t out_capacity = 0;
  ssize_t length;
  if (hic == NULL) return 1;
  while ((length = getline(&line, &capacity, stdin)) >= 0) {
    size_t n = 0;
    ssize_t i;
    if (length > 0 && line[length - 1] == '\n') line[--length] = 0;
    if (length > 0 && line[length - 1] == '\r') line[--length] = 0;
    /* A key commits at most one syllable and its own character: 8 bytes. */
    if (out_capacity < (size_t)length * 8 + 16) {
      out_capacity = (size_t)length * 8 + 16;
      out = realloc(out, out_capacity);
      if (out == NULL) return 1;
    }
    hangul_ic_reset(hic);
    for (i = 0; i < length; ++i) {
      const int handled = hangul_ic_process(hic, (unsigned char)line[i]);
      n += put_utf8(out + n, hangul_ic_get_commit_string(hic));
      if (!handled) out[n++] = line[i];
    }
    n += put_utf8(out + n, hangul_ic_flush(hic));
    out[n++] = '\n';
    fwrite(out, 1, n, stdout);
  }
  hangul_ic_delete(hic);
  free(line);
  free(out);
  return 0;
}
