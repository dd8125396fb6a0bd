export interface SampleMonth { month: number; minutes: number; records: number; activeDays: number }
export interface SampleTag { key: string; name: string; color: string; minutes: number }
export interface Sample { year: number; months: SampleMonth[]; tags: SampleTag[] }
export interface SampleDay { date: string; minutes: number; records: number }
export interface ModelMonth extends SampleMonth { tagMinutes: Record<string, number> }
export interface SampleModel {
  year: number
  days: SampleDay[]
  months: ModelMonth[]
  tags: SampleTag[]
  totalMinutes: number
  totalRecords: number
  activeDays: number
  peakMonth: ModelMonth
  topTag: SampleTag
  largestDay: number
}
export interface HeatCell extends SampleDay { tone: 0 | 1 | 2 | 3 | 4; title: string }

export declare function monthlyTagMinutes(sample: Sample): Record<string, number>[]
export declare function activeDayFlags(length: number, active: number): boolean[]
export declare function buildSampleModel(sample: Sample): SampleModel
export declare function formatHours(minutes: number): string
export declare function keyFigures(model: SampleModel): { totalMinutes: number; activeDays: number; averagePerActiveDay: number; topTag: string }
export declare function activeDaysText(model: SampleModel): string
export declare function yearlySummary(model: SampleModel): string
export declare const YEARLY_NOTE: string
export declare function monthlySummary(model: SampleModel): string
export declare function trendPoints(model: SampleModel): string[]
export declare function trendDescription(model: SampleModel): string
export declare function heatTone(minutes: number): 0 | 1 | 2 | 3 | 4
export declare function heatCells(model: SampleModel): (HeatCell | null)[]
export declare function ringSegments(model: SampleModel): { key: string; color: string; length: number; offset: number }[]
export declare function ringLegend(model: SampleModel): { items: { name: string; color: string; text: string }[]; more: string }
export declare function ringDescription(model: SampleModel): string
export declare function monthlyBars(model: SampleModel): { height: string; value: string; label: string; ariaLabel: string }[]
