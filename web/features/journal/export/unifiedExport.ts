// The unified export's front door: the exporter and its PDF, canvas and ZIP libraries load on the first call.
import type { ExportData, ZipFormat } from './exportData'

export type { ExportData, ExportRecord, ExportReview, ExportTheme, ZipFormat } from './exportData'

type Exporter = (typeof import('./UnifiedExporter'))['UnifiedExporter']
let loading: Promise<Exporter> | null = null

function exporter(): Promise<Exporter> {
  loading ??= import('./UnifiedExporter').then((m) => m.UnifiedExporter).catch((e) => {
    loading = null
    throw e
  })
  return loading
}

export const exportUnifiedMarkdown = async (data: ExportData, name?: string) => (await exporter()).exportUnifiedMarkdown(data, name)
export const exportUnifiedWord = async (data: ExportData, name?: string) => (await exporter()).exportUnifiedWord(data, name)
export const exportUnifiedPDF = async (data: ExportData, name?: string) => (await exporter()).exportUnifiedPDF(data, name)
export const exportUnifiedJSON = async (data: ExportData, name?: string) => (await exporter()).exportUnifiedJSON(data, name)
export const exportUnifiedHTML = async (data: ExportData, name?: string) => (await exporter()).exportUnifiedHTML(data, name)
export const exportBatchToZip = async (data: ExportData, format: ZipFormat, name?: string) => (await exporter()).exportBatchToZip(data, format, name)
