// The tag endpoints of the account service. A real move, merge or delete rewrote the records'
// tags, so it raises `tags:history-changed` like a records write (the suggestions drop their cache).
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { requireSuccess } from '@/core/api/apiError'
import { raiseTagsHistoryChanged } from '@/core/api/apiEvents'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { TagUse } from './tagUsageRules'

const LONG = { timeout: 60_000 }

export interface MoveCounts {
  updatedRecords: number
  updatedTodos: number
  updatedQuickButtons: number
  movedTagCount: number
}

export interface RegistryAnswer {
  customTags: string[]
  tagColors: Record<string, string>
  updatedRecords?: number
}

export interface TagUsageAnswer {
  usage: Record<string, TagUse>
  untaggedThisMonth: number
}

export interface CoachReportEntry {
  id: number
  createdAt: string
  healthScore: number
}

const dataOf = <T>(body: ApiEnvelope<T>, fallback: string): T => requireSuccess(body, fallback).data as T

export const tagManagementApi = {
  previewMove: (oldPath: string, newPath: string, merge: boolean) =>
    apiClient
      .put<ApiEnvelope<MoveCounts>>('/users/tags/move', { oldPath, newPath, merge, dryRun: true }, LONG)
      .then((r) => dataOf(r.data, '预估失败')),
  move: async (oldPath: string, newPath: string, merge: boolean) => {
    const r = await apiClient.put<ApiEnvelope<MoveCounts & RegistryAnswer>>('/users/tags/move', { oldPath, newPath, merge, dryRun: false }, LONG)
    const data = dataOf(r.data, '操作失败')
    raiseTagsHistoryChanged()
    return data
  },
  remove: async (tagName: string) => {
    const r = await apiClient.delete<ApiEnvelope<RegistryAnswer>>('/users/tags', { data: { tagName }, ...LONG })
    const data = dataOf(r.data, '删除失败')
    raiseTagsHistoryChanged()
    return data
  },
  usage: () =>
    apiClient
      .get<ApiEnvelope<TagUsageAnswer>>('/analytics/tag-usage', { params: { tz: getUserTimezone() }, ...LONG })
      .then((r) => dataOf(r.data, '读取使用数据失败')),
}
