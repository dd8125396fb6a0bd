// The ECharts options of "更多待办统计". ECharts shows formatter strings as HTML: titles are escaped.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { escapeHtml } from '../hub/hubFindings'
import { PRIORITY_NAMES, type TodoFigures } from './todoStatistics'

const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`analytics.todo.chart.${key}`, values)

const ring = (data: { name: string; value: number; itemStyle: { color: string } }[]) => ({
  tooltip: { trigger: 'item' },
  series: [{ type: 'pie', radius: ['45%', '70%'], data, label: { formatter: '{b}: {c}' } }],
})

export function statusRing(f: TodoFigures) {
  return ring([
    { name: say('completed'), value: f.completed, itemStyle: { color: '#28a745' } },
    { name: say('inProgress'), value: f.inProgress, itemStyle: { color: '#fd7e14' } },
    { name: say('pending'), value: f.pending, itemStyle: { color: '#adb5bd' } },
  ].filter((d) => d.value > 0))
}

export function priorityRing(list: { priority: number; count: number }[]) {
  return ring(list.map((p) => ({ name: PRIORITY_NAMES[p.priority]!.name, value: p.count, itemStyle: { color: PRIORITY_NAMES[p.priority]!.colour } })))
}

export function trendLine(days: { date: string; count: number }[]) {
  return {
    tooltip: { trigger: 'axis', formatter: (p: { value: number }[]) => say('completedTooltip', { count: p[0]?.value ?? 0 }) },
    xAxis: { type: 'category', data: days.map((d) => d.date.slice(5)) },
    yAxis: { type: 'value', minInterval: 1 },
    series: [{ type: 'line', smooth: true, areaStyle: { opacity: 0.2 }, data: days.map((d) => d.count) }],
  }
}

export function estimateChart(bars: { title: string; fullTitle: string; estimate: number; actual: number }[]) {
  return {
    tooltip: {
      trigger: 'axis',
      formatter: (p: { dataIndex: number }[]) => {
        const bar = bars[p[0]?.dataIndex ?? 0]
        if (!bar) return ''
        const diff = Math.round((bar.actual - bar.estimate) * 10) / 10
        const verdict = diff > 0 ? say('over', { hours: diff }) : diff < 0 ? say('under', { hours: -diff }) : say('exact')
        const line = (key: string, hours: number) => escapeHtml(say(key, { hours }))
        return `${escapeHtml(bar.fullTitle)}<br/>${line('estimateHours', bar.estimate)}<br/>${line('actualHours', bar.actual)}<br/>${escapeHtml(verdict)}`
      },
    },
    legend: { data: [say('estimate'), say('actual')] },
    xAxis: { type: 'category', data: bars.map((b) => b.title) },
    yAxis: { type: 'value', name: say('hours') },
    series: [
      { name: say('estimate'), type: 'bar', data: bars.map((b) => b.estimate), itemStyle: { color: '#5b5bd6' } },
      { name: say('actual'), type: 'bar', data: bars.map((b) => b.actual), itemStyle: { color: '#e0703e' } },
    ],
  }
}
