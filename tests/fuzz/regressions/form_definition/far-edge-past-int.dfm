object F: TForm
  object B: TBevel
    Left = 2147483647
    Width = 10
  end
end
