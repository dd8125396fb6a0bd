// The filters of the todo search and the query they send.

import { quadrantFields, type QuadrantKey } from '../quadrant'

export type SearchQuadrant = QuadrantKey

export interface SearchFilters {
  statuses: string[]
  quadrant: SearchQuadrant | null
  dateFrom: string
  dateTo: string
}

export const emptySearchFilters = (): SearchFilters => ({ statuses: [], quadrant: null, dateFrom: '', dateTo: '' })

/** Status, priority and the date range count one each. */
export function activeFilterCount(filters: SearchFilters): number {
  return Number(filters.statuses.length > 0) + Number(filters.quadrant !== null) + Number(Boolean(filters.dateFrom || filters.dateTo))
}

/** The request's parameters, or null when there is neither a query nor a filter. */
export function searchParams(query: string, filters: SearchFilters): Record<string, string> | null {
  const q = query.trim()
  if (!q && activeFilterCount(filters) === 0) return null
  const params: Record<string, string> = {}
  if (q) params.q = q
  if (filters.statuses.length) params.status = filters.statuses.join(',')
  if (filters.quadrant) {
    const fields = quadrantFields(filters.quadrant)
    params.isImportant = String(fields.isImportant)
    params.priority = String(fields.priority)
  }
  if (filters.dateFrom) params.dateFrom = filters.dateFrom
  if (filters.dateTo) params.dateTo = filters.dateTo
  return params
}
