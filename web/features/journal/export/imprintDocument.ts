// The keepsake document of journal entries ("溪笺印记"): a cover for several days, then one article per day.
import { escapeHtml } from '@/core/i18n/htmlMessage'
import type { ExportData } from './exportData'
import { cleanHTMLForExport } from './exportHtmlClean'
import { groupDays, isoOfKey, recordMinutes, wallOf, type ExportDay } from './exportDays'

const LEVELS: Record<number, { text: string; cls: string }> = {
  1: { text: '重大', cls: 'bv-imprint-level-major' },
  2: { text: '纪念', cls: 'bv-imprint-level-memorial' },
  3: { text: '有意义', cls: 'bv-imprint-level-meaningful' },
}
const NORMAL = 'bv-imprint-level-normal'

function dateOfKey(key: string): Date | null {
  const iso = isoOfKey(key)
  return iso ? new Date(`${iso}T00:00:00Z`) : null
}

export function longImprintDate(key: string): string {
  const d = dateOfKey(key)
  return d ? d.toLocaleDateString('zh-CN', { year: 'numeric', month: 'long', day: 'numeric', weekday: 'long', timeZone: 'UTC' }) : escapeHtml(key)
}

export function shortImprintDate(key: string): string {
  const d = dateOfKey(key)
  return d ? d.toLocaleDateString('zh-CN', { year: 'numeric', month: '2-digit', day: '2-digit', timeZone: 'UTC' }) : escapeHtml(key)
}

function spanText(minutes: number): string {
  if (minutes < 60) return `${minutes} 分钟`
  return `${Math.floor(minutes / 60)} 小时 ${minutes % 60} 分钟`
}

function article(day: ExportDay, i: number): string {
  const level = LEVELS[day.theme?.level ?? 0]
  const classes = ['bv-imprint-entry', level?.cls ?? NORMAL, i > 0 ? 'bv-imprint-page-break' : ''].filter(Boolean).join(' ')
  const title = day.theme?.theme ? escapeHtml(day.theme.theme) : `${shortImprintDate(day.key)} 的印记`
  const seal = level ? `<span class="bv-imprint-seal ${level.cls}" aria-label="${level.text}">${level.text}</span>` : ''
  const words = day.review?.wordCount ?? 0
  const content = day.review
    ? `<div class="bv-imprint-content">${cleanHTMLForExport(day.review.content ?? '')}</div>`
    : '<div class="bv-imprint-content bv-imprint-empty">这一天尚未留下正文。</div>'
  let timeline = ''
  if (day.records.length) {
    const total = day.records.reduce((sum, r) => sum + recordMinutes(r), 0)
    const rows = day.records.map((r) => {
      const tags = r.tags?.length ? `<span class="bv-imprint-record-tags">${r.tags.map((t) => `<span>${escapeHtml(t)}</span>`).join('')}</span>` : ''
      return `<div class="bv-imprint-record"><span class="bv-imprint-record-time">${wallOf(r.start_time).time} - ${wallOf(r.end_time).time}</span>`
        + `<span class="bv-imprint-record-main"><span class="bv-imprint-record-content">${escapeHtml(r.content ?? '')}</span>${tags}</span>`
        + `<span class="bv-imprint-record-duration">${recordMinutes(r)} 分钟</span></div>`
    })
    timeline = `<section class="bv-imprint-timeline"><h2 class="bv-imprint-section-heading">当天时间线 ${day.records.length} 条 · ${spanText(total)}</h2>${rows.join('')}</section>`
  }
  return `<article class="${classes}">`
    + '<header class="bv-imprint-masthead">'
    + `<div class="bv-imprint-brand-row"><span class="bv-imprint-brand">VELQUORA · 溪笺印记</span><span class="bv-imprint-index">NO. ${String(i + 1).padStart(2, '0')}</span></div>`
    + `<div class="bv-imprint-date">${longImprintDate(day.key)}</div>`
    + `<div class="bv-imprint-title-wrap"><h1>${title}</h1>${seal}</div>`
    + `<div class="bv-imprint-meta">${words} 字 · ${level ? `${level.text}印记` : '普通印记'}</div>`
    + '</header>'
    + '<div class="bv-imprint-rule"><span></span></div>'
    + content
    + timeline
    + `<footer class="bv-imprint-footer"><span>记录今天，留给永远。</span><span>溪笺印记 · ${shortImprintDate(day.key)}</span></footer>`
    + '</article>'
}

function cover(data: ExportData, count: number): string {
  return '<section class="bv-imprint-cover">'
    + '<div class="bv-imprint-brand">VELQUORA · 溪笺印记</div>'
    + '<div class="bv-imprint-cover-en">IMPRINT COLLECTION</div>'
    + '<h1>我的印记</h1>'
    + `<div class="bv-imprint-cover-range">${escapeHtml(data.dateRange)}</div>`
    + '<div class="bv-imprint-cover-rule"></div>'
    + `<div class="bv-imprint-cover-count">${count} 篇生命切片</div>`
    + '<blockquote class="bv-imprint-cover-quote">记录不是为了证明做过什么，<br>而是为了在未来仍能认出今天的自己。</blockquote>'
    + `<div class="bv-imprint-cover-time">整理于 ${escapeHtml(data.exportTime)}</div>`
    + '</section>'
}

export const IMPRINT_STYLE = `<style>
@page { size: A4 portrait; margin: 18mm 20mm; }
@page bvImprint { size: 595.3pt 841.9pt; margin: 51pt 57pt; }
.bv-imprint-export-root { page: bvImprint; font-family: "Songti SC", "STSong", "Noto Serif CJK SC", "Microsoft YaHei", serif; font-size: 16px; line-height: 1.8; color: #302c28; background: #fff; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
.bv-imprint-entry { min-height: 920px; border-top: 3px solid #b98a48; padding: 28px 8px 24px; box-sizing: border-box; }
.bv-imprint-page-break { page-break-before: always; break-before: page; }
.bv-imprint-brand-row { display: flex; justify-content: space-between; font-size: 11px; letter-spacing: 2px; color: #9a8f80; }
.bv-imprint-date { margin-top: 18px; color: #7d7366; font-size: 14px; }
.bv-imprint-title-wrap { display: flex; align-items: center; gap: 16px; margin: 8px 0; }
.bv-imprint-title-wrap h1 { font-size: 34px; font-weight: bold; margin: 0; line-height: 1.3; }
.bv-imprint-meta { font-size: 13px; color: #9a8f80; }
.bv-imprint-rule { margin: 18px 0; border-top: 1px solid #e2dbd1; position: relative; }
.bv-imprint-rule span { position: absolute; left: 0; top: -2px; width: 48px; height: 3px; background: #b98a48; }
.bv-imprint-content { font-size: 15.5px; line-height: 1.9; }
.bv-imprint-content img { display: block; margin: 12px auto; max-width: 100%; height: auto; page-break-inside: avoid; break-inside: avoid; }
.bv-imprint-content blockquote { border-left: 3px solid #b98a48; background: #faf7f1; margin: 12px 0; padding: 8px 14px; }
.bv-imprint-content table { border-collapse: collapse; }
.bv-imprint-content td, .bv-imprint-content th { border: 1px solid #e2dbd1; padding: 4px 8px; }
.bv-imprint-empty { color: #a59b8e; font-style: italic; }
.bv-imprint-seal { display: inline-flex; align-items: center; justify-content: center; font-size: 14px; font-weight: bold; padding: 4px 8px; border: 2px solid currentColor; }
.bv-imprint-seal.bv-imprint-level-major { color: #9f4437; transform: rotate(-5deg); }
.bv-imprint-seal.bv-imprint-level-memorial { color: #b78331; border-radius: 50%; width: 52px; height: 52px; padding: 0; }
.bv-imprint-seal.bv-imprint-level-meaningful { color: #557861; border-radius: 46% 54% 50% 50% / 55% 45% 55% 45%; transform: rotate(3deg); }
.bv-imprint-timeline { margin-top: 28px; font-family: "PingFang SC", "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; }
.bv-imprint-section-heading { font-size: 13px; color: #7d7366; letter-spacing: 1px; margin: 0 0 8px; }
.bv-imprint-record { display: flex; font-size: 11px; line-height: 1.6; padding: 4px 0; border-bottom: 1px dashed #eee6dc; page-break-inside: avoid; break-inside: avoid; }
.bv-imprint-record-time { width: 22%; color: #9a8f80; }
.bv-imprint-record-main { width: 61%; }
.bv-imprint-record-tags span { margin-left: 6px; color: #b98a48; }
.bv-imprint-record-duration { width: 16%; text-align: right; color: #9a8f80; }
.bv-imprint-footer { display: flex; justify-content: space-between; margin-top: 36px; font-size: 12px; color: #a59b8e; }
.bv-imprint-cover { min-height: 920px; display: flex; flex-direction: column; align-items: center; justify-content: center; text-align: center; gap: 14px; page-break-after: always; break-after: page; }
.bv-imprint-cover h1 { font-size: 44px; margin: 8px 0; }
.bv-imprint-cover-en { letter-spacing: 6px; font-size: 12px; color: #9a8f80; }
.bv-imprint-cover-rule { width: 60px; border-top: 2px solid #b98a48; }
.bv-imprint-cover-quote { color: #7d7366; font-size: 15px; margin: 12px 0; }
.bv-imprint-cover-time { font-size: 12px; color: #a59b8e; }
</style>`

/** The imprint document: as a full page, or the style block followed by the root. */
export function imprintDocument(data: ExportData, full: boolean): string {
  const days = groupDays(data)
  const root = `<div class="bv-imprint-export-root">${days.length > 1 ? cover(data, days.length) : ''}${days.map(article).join('')}</div>`
  if (!full) return `${IMPRINT_STYLE}\n${root}`
  return `<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>溪笺印记</title>
${IMPRINT_STYLE}
</head>
<body>
${root}
</body>
</html>`
}
