// Reads every todo, keeps the chosen range and hands the file or the printable page to the browser.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { getUserTimezone } from '@/core/time'
import { userToday } from '../serviceClock'
import { defaultTodoHttp, type TodoHttp } from '../todoHttp'
import type { Todo } from '../todoTypes'
import { exportRangeLabel, todosInExportRange, type ExportRange } from './exportRange'
import { buildTodoCsv, exportFileName } from './todoCsv'
import { buildTodoPrintDocument } from './todoPrintDocument'

export type ExportFormat = 'csv' | 'pdf'

function download(content: string, fileName: string): void {
  const url = URL.createObjectURL(new Blob([content], { type: 'text/csv;charset=utf-8' }))
  const link = document.createElement('a')
  link.href = url
  link.download = fileName
  link.style.display = 'none'
  document.body.appendChild(link)
  link.click()
  link.remove()
  // The browser has taken the file once the click returns; free it on the next turn.
  setTimeout(() => URL.revokeObjectURL(url), 0)
}

function printPage(html: string): void {
  const page = window.open('', '_blank')
  if (!page) throw new Error('无法打开打印窗口')
  page.document.open()
  page.document.write(html)
  page.document.close()
  page.focus()
  page.print()
}

export async function runTodoExport(range: ExportRange, format: ExportFormat, http: TodoHttp = defaultTodoHttp): Promise<void> {
  const zone = getUserTimezone()
  const today = userToday(zone)
  const all = await http.request<Todo[]>('/todos')
  const todos = todosInExportRange(Array.isArray(all) ? all : [], range, today)
  const label = exportRangeLabel(range)
  const site = apiEnvironment.productOrigin()
  if (format === 'csv') download(buildTodoCsv(todos, site, zone), exportFileName(label, today, 'csv'))
  else printPage(buildTodoPrintDocument(todos, label, new Date(), site, zone))
}
