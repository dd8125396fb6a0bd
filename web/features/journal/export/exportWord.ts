// The Word document: HTML in the Office namespaces, which word processors open as a .doc file.
import { REPORT_STYLE } from './exportHtmlReport'

const ROOT = '<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w="urn:schemas-microsoft-com:office:word" xmlns="http://www.w3.org/TR/REC-html40">'
const REPORT_WORD_STYLE = `<style>
body { font-family: "Microsoft YaHei", sans-serif; }
.header { text-align: center; border-bottom: 2px solid #333; padding-bottom: 10px; }
.day-section { page-break-inside: avoid; }
.day-title { color: #1f4e8c; font-weight: bold; }
img { max-width: 100%; }
</style>`
const IMPRINT_WORD_STYLE = '<style>body { margin: 0; font-family: "Microsoft YaHei", sans-serif; } img { max-width: 100%; }</style>'

const STYLE_BLOCK = /<style\b[^>]*>[\s\S]*?<\/style>/gi

/** The report HTML (full or not) inside the Word root, without its own html, head and body tags. */
export function wrapReportForWord(reportHtml: string): string {
  const body = reportHtml
    .replace(/<!doctype[^>]*>/gi, '')
    .replace(/<head\b[^>]*>[\s\S]*?<\/head>/gi, '')
    .replace(/<\/?(html|body)\b[^>]*>/gi, '')
    .replace(REPORT_STYLE, '')
  return `${ROOT}<head><meta charset="utf-8"><title>时间记录与复盘报告</title>${REPORT_WORD_STYLE}</head><body>${body}</body></html>`
}

/** The full imprint document inside the Word root, preceded by a byte order mark. */
export function wrapImprintForWord(imprintHtml: string): string {
  const styles = imprintHtml.match(STYLE_BLOCK) ?? []
  const body = (/<body\b[^>]*>([\s\S]*)<\/body>/i.exec(imprintHtml)?.[1] ?? imprintHtml)
    .replace(STYLE_BLOCK, '')
    .replace(/<!doctype[^>]*>/gi, '')
    .replace(/<head\b[^>]*>[\s\S]*?<\/head>/gi, '')
    .replace(/<\/?html\b[^>]*>/gi, '')
    .trim()
  return `\ufeff${ROOT}<head><meta charset="utf-8"><title>溪笺印记</title>${IMPRINT_WORD_STYLE}${styles.join('')}</head><body>${body}</body></html>`
}
