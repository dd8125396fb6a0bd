// The shapes every answer of the product service shares.

export interface ApiEnvelope<T = unknown> {
  success: boolean
  data?: T
  message?: string
  error?: string
  code?: string
}

export interface RecordsPagination {
  total: number
  pages: number
}

export interface AdminPagination {
  current: number
  pageSize: number
  total: number
  totalPages: number
}

export interface PageQuery {
  page?: number
  limit?: number
}
