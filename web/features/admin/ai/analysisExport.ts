// The analysis's downloads and its print window, all built from the sanitised report. In the desktop
// shell the adapter turns the download into the save dialog and the window into a document window.
import { downloadFile } from '@/features/journal/export/downloadFile'

const escapeText = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')

/** Today's zh-CN local date for file names: "2025/3/12" becomes "2025-3-12". */
export function fileDate(now: Date = new Date()): string {
  return now.toLocaleDateString('zh-CN').replace(/\//g, '-')
}

export function analysisDocument(safeHtml: string, generatedAt: string): string {
  return `<!DOCTYPE html>
<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:w="urn:schemas-microsoft-com:office:word" xmlns="http://www.w3.org/TR/REC-html40">
<head><meta charset="utf-8"><title>AI商业分析报告</title>
<style>body{font-family:"PingFang SC","Microsoft YaHei",sans-serif;line-height:1.7;margin:24px}h1{text-align:center}</style></head>
<body><h1 style="text-align:center">AI 商业分析报告</h1><p>生成时间：${escapeText(generatedAt)}</p>
${safeHtml}
</body></html>`
}

export function downloadMarkdown(markdown: string, now?: Date): void {
  downloadFile(markdown, `AI商业分析报告-${fileDate(now)}.md`, 'text/markdown;charset=utf-8')
}

export function downloadWord(doc: string, now?: Date): void {
  downloadFile(doc, `AI商业分析报告-${fileDate(now)}.doc`, 'application/msword')
}

/** Prints the document in a window of its own, closed after printing; false when no window opened. */
export function printDocument(doc: string, win: Window = window): boolean {
  const page = win.open('', '_blank')
  if (!page) return false
  // A fresh window's first write opens its document; the shell's collecting window has no `open`.
  page.document.write(doc)
  page.document.close()
  page.onafterprint = () => page.close()
  const print = () => {
    page.focus()
    page.print()
  }
  // The shell's collecting window has no ready state: it runs `onload` when it hands the document over.
  if (page.document.readyState === 'complete') print()
  else page.onload = print
  return true
}
